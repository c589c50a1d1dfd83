// The editor's words come from its string table; these fill them in.
#pragma once

#include "platform/types.h"

#include <initializer_list>
#include <string>

// String nID of the string table, empty when it is missing.
std::string LoadText(UINT nID);
// String nID with %1, %2... replaced by the arguments in order.
std::string FormatText(UINT nID, std::initializer_list<std::string> args);
