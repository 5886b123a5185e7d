// The tests' main in the browser: the page learns the result by a call, for
// a program that waits is suspended, and its return reaches no one.
#include <gtest/gtest.h>

#include <cstdio>

extern "C" void vcl_test_exit(int code);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    std::fflush(stdout);
    vcl_test_exit(code);
    return code;
}
