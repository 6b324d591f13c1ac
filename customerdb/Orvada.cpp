// The one application object of the Orvada program.
#include "customerdb/OrvadaApp.h"

COrvadaApp theApp;
