/*
 * Keeps one process-wide hook; while none is set, AfxAnswerModal answers nothing and returns
 * false.
 */
#include "platform/core/afxmodalhook.h"

namespace {
AfxModalHook& Hook()
{
    static AfxModalHook hook;
    return hook;
}
} // namespace

void AfxSetModalHook(AfxModalHook hook)
{
    Hook() = std::move(hook);
}

bool AfxModalScriptAnswers()
{
    return bool(Hook());
}

bool AfxAnswerModal(const AfxModalRequest& request, AfxModalAnswer& answer)
{
    return Hook() ? Hook()(request, answer) : false;
}
