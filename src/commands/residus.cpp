#include "commands/residus.h"

rapports rapport;
