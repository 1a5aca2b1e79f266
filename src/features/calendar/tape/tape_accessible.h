#pragma once
// What screen readers see of the rooms tape: the tape as a group with a child for every day head,
// day box and bar it draws, each with its name, and a press for those that take a tap.

class Tape;

// Once for the program, before the first tape is shown.
void installTapeAccessible();
