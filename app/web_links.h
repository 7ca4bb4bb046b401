#pragma once
// The program's home page and the maker's home page, handed to the user's web browser.
// The host is fixed when the program is built (TEVRIN_MAKER_HOST).

#include <QString>
#include <functional>

QString homepageAddress();   // http://<host>/eng/pc/tevrin.html
QString makerSiteAddress();  // http://<host>/eng

// One request to the browser, without a prompt; its result is not looked at.
void openWebAddress(const QString& address);

// Replaces the browser for the rest of the run (tests); an empty function restores it.
void setWebOpener(std::function<void(const QString&)> opener);
