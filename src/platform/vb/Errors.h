#pragma once

#include <stdexcept>

namespace vb {

// A run-time error of the Basic runtime. what() is the description the error box shows; Number is the
// classic error number (5, 6, 13, 94), for handlers that test it.
class Error : public std::runtime_error {
public:
    Error(int number, const char* description) : std::runtime_error(description), Number(number) {}
    int Number;
};

// Error 13: a value that cannot be converted to the type asked for ("abc" to a number, "" to a date).
class TypeMismatch : public Error {
public:
    TypeMismatch() : Error(13, "Type mismatch") {}
};

// Error 94: a Null handed to a conversion that needs a value (CDbl, CInt, CStr, CDate of Null).
class InvalidUseOfNull : public Error {
public:
    InvalidUseOfNull() : Error(94, "Invalid use of Null") {}
};

// Error 6: a number outside the range of the type asked for (CInt(40000), a date beyond 9999).
class Overflow : public Error {
public:
    Overflow() : Error(6, "Overflow") {}
};

// Error 5: an argument outside what the function accepts (Mid with start 0, Left with a negative length,
// an unknown DateAdd interval).
class InvalidProcedureCall : public Error {
public:
    InvalidProcedureCall() : Error(5, "Invalid procedure call or argument") {}
};

} // namespace vb
