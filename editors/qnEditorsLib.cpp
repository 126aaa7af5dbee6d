// Keeps the editors library non-empty while frames are added one by one.
