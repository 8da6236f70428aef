#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    quorvik::AppOptions options;
    int exitCode = 0;
    if (!quorvik::AppOptions::parse(argc, argv, options, exitCode)) {
        return exitCode;
    }
    return quorvik::App(std::move(options)).run();
}
