// The one compile-time switch between the two editions built from this code.
// TAVELO_ANCIEN is defined to 1 by the build for tavelo-ancien, the earlier edition.
#pragma once

#ifndef TAVELO_ANCIEN
#define TAVELO_ANCIEN 0
#endif

constexpr bool ancienne = TAVELO_ANCIEN != 0;
