def case_performance(site, driver, out):
    raise NotImplementedError
