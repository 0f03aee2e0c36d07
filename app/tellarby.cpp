// The loan calculator's window.
#include "platform/Application.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
    tellarby::Application app(argc, argv);
    return tellarby::runProgram(app);
}
