// Zentavo's resource tables, registered together by RegisterZentavoResources.
#pragma once

#include "platform/afx.h"

// Each array comes with a separate count because an extern array of unknown bound gives other
// files no size to measure.
extern const AFX_STRING_ENTRY kZentavoStrings[];
extern const size_t kZentavoStringCount;
// Dialog templates are split over several arrays by area, each with its own count.
extern const AFX_DLGTEMPLATE kEntryDialogs[];
extern const size_t kEntryDialogCount;
extern const AFX_MENU_ITEM_RESOURCE kMainMenu[];
extern const size_t kMainMenuCount;
extern const ACCEL kMainAccelerators[];
extern const size_t kMainAcceleratorCount;
// A single struct that carries its own button count, so it needs no count beside it.
extern const AFX_TOOLBAR_RESOURCE kMainToolBar;
extern const AFX_DLGTEMPLATE kZentavoDialogs[];
extern const size_t kZentavoDialogCount;
extern const AFX_DLGTEMPLATE kNumberingDialogs[];
extern const size_t kNumberingDialogCount;
extern const AFX_DLGTEMPLATE kWelcomeDialogs[];
extern const size_t kWelcomeDialogCount;
extern const AFX_DLGTEMPLATE kProductDialogs[];
extern const size_t kProductDialogCount;
// The units the unit combos offer, ended by a null.
extern const char* const kUnitItems[];
// Declared like the other dialog tables: an array plus the number of its entries.
extern const AFX_DLGTEMPLATE kRecordsDialogs[];
extern const size_t kRecordsDialogCount;
extern const AFX_DLGTEMPLATE kSettingsDialogs[];
extern const size_t kSettingsDialogCount;
