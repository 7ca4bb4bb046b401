#pragma once
// The application's names: the title "Tevrin", the profile under the company "Marloq" and the
// application "Tevrin", and the version that --version prints.

// Sets them on the running application object (core or GUI).
void nameApplication();
