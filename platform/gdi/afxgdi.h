// Umbrella of platform/gdi.
#pragma once

#include "core/afxcore.h"
#include "gdi/afxgdidefs.h"
#include "gdi/afxgdiobj.h"
#include "gdi/afxdc.h"
#include "gdi/afxdevicedesc.h"
#include "gdi/afximagedc.h"
#include "gdi/afxrecorddc.h"
