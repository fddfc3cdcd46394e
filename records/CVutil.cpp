// Records library: hand files, hand records, scoring.
