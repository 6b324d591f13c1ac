/*
 * Hands every Zentavo resource table to the platform layer in one call: the strings, the menu,
 * accelerators and tool bar, six groups of dialog templates from the dialogs files, and last the
 * images.
 */
#include "resources/zentavo/ZentavoResources.h"

#include "resources/zentavo/images.h"
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

void RegisterZentavoResources()
{
    AfxSetStringTable(kZentavoStrings, kZentavoStringCount);
    AfxRegisterDialogTemplates(kEntryDialogs, kEntryDialogCount);
    // Menu, accelerators and tool bar all register under the one id IDR_MAINFRAME.
    AfxRegisterMenuResource(IDR_MAINFRAME, kMainMenu, kMainMenuCount);
    AfxRegisterAcceleratorResource(IDR_MAINFRAME, kMainAccelerators, kMainAcceleratorCount);
    AfxRegisterToolBarResource(IDR_MAINFRAME, kMainToolBar);
    AfxRegisterDialogTemplates(kZentavoDialogs, kZentavoDialogCount);
    AfxRegisterDialogTemplates(kNumberingDialogs, kNumberingDialogCount);
    AfxRegisterDialogTemplates(kSettingsDialogs, kSettingsDialogCount);
    AfxRegisterDialogTemplates(kWelcomeDialogs, kWelcomeDialogCount);
    AfxRegisterDialogTemplates(kProductDialogs, kProductDialogCount);
    AfxRegisterDialogTemplates(kRecordsDialogs, kRecordsDialogCount);
    RegisterZentavoImages();
}
