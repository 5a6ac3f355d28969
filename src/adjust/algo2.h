// Algorithm 2: the pattern search on one point per iteration.
#pragma once

void resol2();
