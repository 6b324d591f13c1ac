/*
 * Maps a requested face name to a free substitute by a case-insensitive lookup in a fixed table;
 * an empty or null name gets "Liberation Sans" and an unknown one comes back unchanged.
 */
#include "platform/core/afxfontface.h"

namespace {
struct FaceMapping {
    const char* requested;
    const char* substitute;
};

const FaceMapping kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Impact", "DejaVu Sans Condensed"},
    {"System", "Liberation Sans"},
};
} // namespace

CString AfxMapFontFace(const char* pszFace)
{
    CString face(pszFace ? pszFace : "");
    if (face.IsEmpty())
        return "Liberation Sans";
    // The first match wins, so "arial" maps as "Arial" does.
    for (const auto& m : kFaces)
        if (face.CompareNoCase(m.requested) == 0)
            return m.substitute;
    return face;
}
