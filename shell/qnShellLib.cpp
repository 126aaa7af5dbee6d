// Keeps the shell library non-empty while its windows are added.
