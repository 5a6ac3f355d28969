// The one compile-time switch between the two editions built from this code.
// TAVELO_ANCIEN is defined to 1 by the build for tavelo-ancien, the earlier edition.
#pragma once

#ifndef TAVELO_ANCIEN
#define TAVELO_ANCIEN 0
#endif

constexpr bool ancienne = TAVELO_ANCIEN != 0;

// The limits that differ between the editions.
constexpr int MAXLIGNE = ancienne ? 300 : 1000;  // line buffer, line end and NUL included
constexpr int MAXARGS = ancienne ? 40 : 300;
