#pragma once

// The help text, on standard output only.
void aide();
