// The program of the base library's link check: it only has to link, with every object of the
// library in it; it is never run.
int main()
{
    return 0;
}
