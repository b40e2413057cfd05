#pragma once

// The Basic runtime semantics the program relies on: conversions (Val, CDbl, CInt, IsNumeric ...), rounding,
// Format, dates and date arithmetic, and the text functions. Everything is in namespace vb.
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Errors.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
