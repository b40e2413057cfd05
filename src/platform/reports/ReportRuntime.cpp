// The report runtime: definitions, rendering, viewer, print and export.
