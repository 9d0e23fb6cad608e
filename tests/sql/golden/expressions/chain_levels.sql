SELECT A * B / C || D + E - F FROM T;
