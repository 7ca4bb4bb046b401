#pragma once
// The program's home page and the maker's home page. The host is fixed when the program is
// built (TEVRIN_MAKER_HOST); the front end hands the address to the player's browser.

#include <string>

std::string homepageAddress();   // http://<host>/eng/pc/tevrin.html
std::string makerSiteAddress();  // http://<host>/eng
