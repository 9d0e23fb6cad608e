/* Starts and ends: the cost of a process, for the tool's start-up figure. */
int main(void) { return 0; }
