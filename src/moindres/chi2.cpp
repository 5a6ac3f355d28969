#include "moindres/chi2.h"

#include <boost/math/distributions/chi_squared.hpp>

double quantile_chi2(double ddl, double p) {
    boost::math::chi_squared_distribution<double> loi(ddl);
    return boost::math::quantile(loi, p);
}
