// The Qt session both PDF writers of tellarby-table run in.
#pragma once

#include <functional>
#include <string>

class QIODevice;

namespace tellarby {

// The paper of a PDF as the options give it.
struct PdfPaper {
    std::string name;  // --paper; empty: PAPERSIZE, /etc/papersize, else the system's default
    bool landscape = false;
};

// Starts an application on the offscreen platform (the reports are laid out
// with widgets' fonts but need no display), lays the pages out on `paper`,
// lets render draw the PDF into memory, and writes it to path in one
// checked step. Returns an error text, empty on success; render raises
// tellarby::Exception when it cannot draw.
std::string writePdfFile(const std::string& path, const PdfPaper& paper,
                         const std::function<void(QIODevice*)>& render);

}  // namespace tellarby
