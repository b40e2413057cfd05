// The suite's component libraries, written for this station.
