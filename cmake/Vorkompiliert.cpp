// The one file of a kind's library of the compiled header: compiling it builds the header.
