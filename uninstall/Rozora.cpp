// The one application object of the Rozora program.
#include "uninstall/RozoraApp.h"

CRozoraApp theApp;
