// Named main_* so that kit's library leaves it out: it belongs to the test
// main and the benchmarks, which give it the checkout's folders.
#include "kit/testing/TestPaths.h"

namespace kit::testing {

const char* AssetsDir() { return PK_ASSETS_PATH; }
const char* TestDataDir() { return PK_TESTDATA_PATH; }
const char* DotNetReferenceDir() { return PK_DOTNET_REFERENCE_PATH; }

}  // namespace kit::testing
