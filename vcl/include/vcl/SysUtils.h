// Text, number text and the exception class of the component layer.
#pragma once

#include <exception>
#include <string>
#include <utility>

// The platform's text: 8-bit, one byte a character, in Windows-1252.
using String = std::string;

// The layer's exception: a message for the user, in Windows-1252.
class Exception : public std::exception {
public:
    explicit Exception(String Message) : message_(std::move(Message)) {}
    const String& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    String message_;
};

struct TFormatSettings {
    char DecimalSeparator = '.';
};

// The user's number conventions, read when the application initializes.
extern TFormatSettings FormatSettings;

// The shortest text that reads back as the same single-precision number,
// with the settings' decimal separator: fixed notation for magnitudes from
// 1E-5 up to 1E15, otherwise scientific, as in "4,656613E-10".
String FloatToStr(float Value);
