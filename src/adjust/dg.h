// Algorithm DG: gradient descent, one point at a time.
#pragma once

void resoldg();
