#include "app/ComponentTypes.h"

int main() { sorvane::RegisterComponentTypes(); }
