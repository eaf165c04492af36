#pragma once

// Where tests and benchmarks find the shipped assets and the test data
// (PK_ASSETS_DIR and PK_TESTDATA_DIR name these calls). The folders are
// compiled into one file only, so every other test file compiles to the same
// object in any checkout and a shared compiler cache serves them all.
namespace kit::testing {

const char* AssetsDir();
const char* TestDataDir();
// The managed runtime's checked-in answers (tools/dotnet-reference), which
// kit's tests are held to (PK_DOTNET_REFERENCE_DIR).
const char* DotNetReferenceDir();

}  // namespace kit::testing
