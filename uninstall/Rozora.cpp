// The one application object of the Rozora program.
#include "uninstall/RozoraApp.h"

namespace rozora {

CRozoraApp theApp;

}  // namespace rozora
