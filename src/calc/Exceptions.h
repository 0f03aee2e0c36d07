// The program's failure classes. Failures travel as exceptions to one
// application-wide handler, which tells them apart by class only.
#pragma once

#include <exception>
#include <string>

namespace tellarby {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// Arithmetic faults of the extended-precision unit.
class EMathError : public Exception {
    using Exception::Exception;
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
// Exists for completeness of the family; underflow is silent, so nothing raises it.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

// A text that is not a number.
class EConvertError : public Exception {
    using Exception::Exception;
};

}  // namespace tellarby
