/*
 * Routes create, destroy, timer and size messages to CLogWnd's logging handlers.
 */
#include "WndTestSupport.h"

BEGIN_MESSAGE_MAP(CLogWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_SIZE()
END_MESSAGE_MAP()
