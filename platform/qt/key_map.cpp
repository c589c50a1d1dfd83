/*
 * Translates key codes in both directions by trying three contiguous ranges first (letters,
 * digits, function keys) and then scanning one shared table, so an entry added there serves both
 * ways. Both functions keep no state and return 0 when nothing matches.
 */
#include "platform/qt/key_map.h"

#include <Qt>

#include <iterator>

namespace platform::qt {
namespace {

struct KeyPair {
    int qtKey;
    UINT vk;
};

// Named keys; letters, digits and function keys follow from their ranges.
// Where two toolkit keys give one code, the first is the one sent back.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},      {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Escape, VK_ESCAPE},  {Qt::Key_Space, VK_SPACE},   {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Shift, VK_SHIFT},   {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
};

constexpr int kFunctionKeys = 24;

} // namespace

UINT VirtualKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return UINT('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return UINT('0' + (qtKey - Qt::Key_0));
    // The end is exclusive: with 24 keys, F24 has offset 23 and is the last one mapped.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return UINT(VK_F1 + (qtKey - Qt::Key_F1));
    for (const KeyPair& pair : kNamedKeys)
        if (pair.qtKey == qtKey)
            return pair.vk;
    // KeyPress and KeyRelease return false on this 0.
    return 0;
}

int QtKeyOf(UINT vk) {
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + int(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + int(vk - '0');
    if (vk >= VK_F1 && vk < VK_F1 + kFunctionKeys)
        return Qt::Key_F1 + int(vk - VK_F1);
    // The scan stops at the first match, so VK_RETURN gives Key_Return, never Key_Enter;
    // reordering those entries would change that.
    for (const KeyPair& pair : kNamedKeys)
        if (pair.vk == vk)
            return pair.qtKey;
    return 0;
}

} // namespace platform::qt
