#pragma once
// The application's names: the title "Tevrin", the profile under the company "Marloq" and the
// application "Tevrin", the version that --version prints, and the desktop entry
// org.marloq.Tevrin.desktop.

// Sets them on the running application object (core or GUI).
void nameApplication();
