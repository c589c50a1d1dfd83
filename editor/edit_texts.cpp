/*
 * Loads texts from the string table and fills in their numbered placeholders.
 */
#include "editor/edit_texts.h"

#include "platform/app.h"

std::string LoadText(UINT nID) {
    char buffer[1024];
    // The buffer limits a text to 1023 characters; a length of 0 gives an empty string.
    const int n = AfxLoadString(nID, buffer, sizeof buffer);
    return std::string(buffer, std::size_t(n));
}

// One pass from left to right, so an argument holding "%2" stays as it is.
std::string FormatText(UINT nID, std::initializer_list<std::string> args) {
    const std::string format = LoadText(nID);
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        // "%2 of %1" with "a" and "b" becomes "b of a"; a placeholder without a matching argument
        // is copied unchanged.
        if (format[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            text += *(args.begin() + index);
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}
