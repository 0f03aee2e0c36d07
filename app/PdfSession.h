// The Qt session both PDF writers of tellarby-table run in.
#pragma once

#include <functional>
#include <string>

class QIODevice;

namespace tellarby {

// Starts an application on the offscreen platform (the reports are laid out
// with widgets' fonts but need no display), lets render draw the PDF into
// memory, and writes it to path in one checked step. Returns an error text,
// empty on success; render raises tellarby::Exception when it cannot draw.
std::string writePdfFile(const std::string& path, const std::function<void(QIODevice*)>& render);

}  // namespace tellarby
