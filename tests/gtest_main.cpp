// The main of every GoogleTest program of the project. GoogleTest's own main
// ends a run with 0 when a test skipped itself (GTEST_SKIP) and none failed,
// and CTest, which runs each program as one test, would count it passed. This
// one ends such a run with 77, the status CTest counts as skipped
// (SKIP_RETURN_CODE, lorvane_add_gtest in tests/CMakeLists.txt), so that a
// test that could not run is never taken for one that passed.
#include <gtest/gtest.h>

namespace {

constexpr int kSkippedStatus = 77;

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    if (failed != 0) return failed;
    return testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedStatus : 0;
}
