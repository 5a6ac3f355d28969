// Algorithm EXP: a pattern search with a step of its own per point.
#pragma once

void resolexp();
