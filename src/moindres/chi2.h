// The chi-square distribution's quantiles, the one place that instantiates
// Boost.Math's (a quarter of a minute of compiling), behind a plain function.
#pragma once

// The quantile of probability p of the chi-square law with ddl degrees of freedom.
double quantile_chi2(double ddl, double p);
