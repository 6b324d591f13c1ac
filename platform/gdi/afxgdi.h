// Umbrella of platform/gdi.
#pragma once

#include "platform/core/afxcore.h"
#include "platform/gdi/afxgdidefs.h"
#include "platform/gdi/afxgdiobj.h"
#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxdevicedesc.h"
#include "platform/gdi/afximagedc.h"
#include "platform/gdi/afxrecorddc.h"
#include "platform/gdi/afxtextfit.h"
