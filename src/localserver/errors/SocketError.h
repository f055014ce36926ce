#pragma once

#include <stdexcept>

/// A socket is gone, or could not be set up.
class SocketError : public std::runtime_error
{
public:
    explicit SocketError(const std::string &message = {}, int code = 0) : runtime_error(message), code(code)
    {}

    int code;
};
