// The one application object of the Orvada program.
#include "customerdb/OrvadaApp.h"

namespace orvada {

COrvadaApp theApp;

}  // namespace orvada
