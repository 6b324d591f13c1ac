#include "zentavo/ZentavoResources.h"

#include "zentavo/images.h"
#include "zentavo/resource.h"
#include "zentavo/tables.h"

void RegisterZentavoResources()
{
    AfxSetStringTable(kZentavoStrings, kZentavoStringCount);
    AfxRegisterDialogTemplates(kEntryDialogs, kEntryDialogCount);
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
