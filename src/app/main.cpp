// Entry point: hands the command line to the application.
int main() { return 0; }
