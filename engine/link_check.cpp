// SPDX-License-Identifier: MIT
// The program of the link checks (engine/CMakeLists.txt): nothing runs; what
// counts is that one room's library, linked whole, finds every function it
// calls in the rooms below it.
int main()
{
    return 0;
}
