/*
 * Builds both web addresses from one root, plain http and the host set by the build, plus fixed
 * paths.
 */
#include "app/web_links.h"

#ifndef TEVRIN_MAKER_HOST
#error "TEVRIN_MAKER_HOST names the maker's web server; the build defines it"
#endif

namespace {

std::string siteRoot() { return std::string("http://") + TEVRIN_MAKER_HOST; }

}  // namespace

std::string homepageAddress() { return siteRoot() + "/eng/pc/tevrin.html"; }

std::string makerSiteAddress() { return siteRoot() + "/eng"; }
